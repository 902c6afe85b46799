local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('だから、迎えに行こうと決めたんだ。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEの勤め先がどこかは、ちゃんと知っ\nていたからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('教えましたっけ……？\u3000それに、どうやって\nここまで？');","KWA();","EEN('label4');"] ]]
function story_1100020021()
	setupResource(a)
	startScript(b)
end
story_1100020021()
