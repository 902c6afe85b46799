local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('枕元まで寄って、$FIRSTNAMEちゃんの耳のそば\nで呼んでみる。');","KWA();","NAM('セスマイア');","MES('起きろって、$FIRSTNAMEちゃん。遅刻しちまう\nぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ん……あと五分……。');","KWA();","EEN('label6');"] ]]
function story_3300200010002()
	setupResource(a)
	startScript(b)
end
story_3300200010002()
