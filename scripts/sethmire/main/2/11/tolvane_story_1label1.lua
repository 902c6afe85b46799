local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('あら、$LASTNAMEさん。ずいぶん親しいのね。');","KWA();","NAM('$OWNER');","NAR('振り返ると、編集長が戸口に立って、私たち\nの手をじっと見ていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(へ、編集長……！？\u3000どうしてここに……\nいつから見られてたんだろう)');","KWA();","NAM('ゼンブロート');","MES('昨日休んだ人が、他所の編集部で油を売るな\nんて、いいご身分ね。');","KWA();","EEN('label2');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
