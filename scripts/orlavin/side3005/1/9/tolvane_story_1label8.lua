local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('しばらくして戻ってきたオルラヴィンさんの\n手には、一輪の赤い薔薇があった。');","KWA();","NAM('オルラヴィン');","MES('庭で咲いていたんだ。冬でも、この子だけは\n元気でいてくれてね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きれい……。');","KWA();","NAM('オルラヴィン');","MES('遠い国では、この日に男が薔薇を贈るそうだ\nね。$FIRSTNAMEに、あげたかったんだ。');","KWA();","EEN('label9');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
