local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('いえ、お構いなく。朝は少食なのです。');","KWA();","NAM('タムリゼル');","MES('それより、この国の歴史を記した書物はあり\nますか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('歴史の本なら、祖母の棚にあったはずです。');","KWA();","EEN('label2');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
