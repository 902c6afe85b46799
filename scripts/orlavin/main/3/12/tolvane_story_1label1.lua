local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('テーブルの上には、湯気の立つ朝ごはんがき\nちんと並べられていた。');","KWA();","NAM('オルラヴィン');","MES('ほら、座って。今朝は僕が作ったんだ。');","KWA();","NAM('オルラヴィン');","MES('蓮司に教わった卵焼きと、焼いたパンだよ。');","KWA();","EEN('label2');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
