local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('なんだか落ち着かなくてね。$FIRSTNAMEの大事\nな日だから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ありがとうございます。');","KWA();","NAM('オルラヴィン');","MES('チョコは、朝餉のあとに出そうか。それまで\nは、冷蔵庫で休ませておこう。');","KWA();","EEN('label4');"] ]]
function story_3300500020001()
	setupResource(a)
	startScript(b)
end
story_3300500020001()
