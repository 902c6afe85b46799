local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(密かに想う誰か、なんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まさか、ね。きっと、励ましてくれただけ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それでも、必ず伝えよう。あなたのために\n作ったチョコです、って)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('明日、楽しみにしていてくださいね。');","KWA();","NAM('オルラヴィン');","MES('……？\u3000うん、楽しみにしているよ。');","KWA();","EEN('label4');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
