local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('やれやれ。これで、しばらくは来ないと思う\nよ。');","KWA();","NAM('オルラヴィン');","MES('……でも、そこまで隠すなんてね。君がチョ\nコを渡す人は、僕の知っている人かい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どう答えよう……)');","KWA();","IFA('1','1','1');","IFN('はぐらかす','知っている人だと答える','内緒だと答える');","IFT('label9','label11','label13');","IFS();","EEN('NULL');"] ]]
function story_3300500010007()
	setupResource(a)
	startScript(b)
end
story_3300500010007()
