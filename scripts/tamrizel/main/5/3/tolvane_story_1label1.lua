local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_05ea_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('どうだい、$LASTNAMEさん。お茶の味は。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どう答えればいいんだろう。正直、苦くて\nよくわからなかった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、せっかく榊さんが点ててくれたんだ\nし)');","KWA();","IFA('1','1','1');","IFN('決まり文句で答える','タムリゼルの言葉を借りる','自分の言葉で答える');","IFT('label2','label6','label10');","IFS();","EEN('NULL');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
