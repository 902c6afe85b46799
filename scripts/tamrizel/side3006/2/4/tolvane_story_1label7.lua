local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEのチョコが苦めだったから、お返し\nも苦めにするんだって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなことまで……)');","KWA();","NAM('オルラヴィン');","MES('夜中にこっそり、何度も練習してたんだよ。');","KWA();","NAM('オルラヴィン');","MES('今日の晩ごはんも、全部タムリゼルの段取り\nなんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ずっと前から、準備してくれてたんだ)');","KWA();","EEN('label8');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
