local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('どうかな。似合う？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……似合って、ます。');","KWA();","NAM('オルラヴィン');","MES('よかった。君にそう言ってもらえるのが、い\nちばん嬉しいよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('なんだか、知らない人みたいで落ち着きませ\nん。');","KWA();","EEN('label9');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
