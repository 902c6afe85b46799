local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg","chara/qk_02c_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('セスマイア');","MES('……君ってやつは。');","KWA();","NAM('$OWNER');","NAR('次の瞬間、私はセスマイアさんの腕の中に引\nき寄せられていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セ、セスマイアさん……！');","KWA();","EEN('label12');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
