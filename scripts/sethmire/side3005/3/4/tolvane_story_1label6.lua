local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ほら、あの夜、オーブンに隠したでしょう？');","KWA();","NAM('セスマイア');","MES('ああ！\u3000タムリゼルに叱られた、あの晩か！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おかげで生地が、乾いてひび割れちゃったん\nです。');","KWA();","EEN('label7');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
