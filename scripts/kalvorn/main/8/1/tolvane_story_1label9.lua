local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g34_s012_t3.jpg","chara/qk_d_man2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('運転手');","MES('……お、お客さん。そっちの二人、何なんだ\nい、その格好は。');","KWA();","NAM('$OWNER');","NAR('ミラー越しに、運転手さんの顔が引きつって\nいるのが見えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっと、撮影の帰りなんです！\u3000駅の向こう\nの、いちばん高い塔まで！');","KWA();","NAM('運転手');","MES('撮影ねえ……。');","KWA();","EEN('label10');"] ]]
function story_1100080001()
	setupResource(a)
	startScript(b)
end
story_1100080001()
