local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('誰に、何を話したのです。よもや、我らのこ\nとではないでしょうね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(疑われてる……！\u3000どう答えよう)');","KWA();","IFA('1','1','1');","IFN('職場に電話しました','内緒です','何も言わない');","IFT('label6','label7','label8');","IFS();","EEN('NULL');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
