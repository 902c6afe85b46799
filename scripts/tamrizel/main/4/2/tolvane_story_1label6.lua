local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('カルヴォルンを待っております。町を見てく\nると出たきり、戻らぬので。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん、一人で出かけちゃったん\nですか？');","KWA();","NAM('タムリゼル');","MES('新しい服を着て、気が大きくなったのでしょ\nう。あれで、道を覚えるのは早い。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、私も一緒に待ちます。');","KWA();","EEN('label7');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
