local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s232_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('お、奥方……！？');","KWA();","NAM('$OWNER');","NAR('思わず大きな声を上げてしまい、慌てて口を\n押さえた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そうだった。お嫁さんって、そういうこと\nなんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わ、私、お城の作法なんて何も知りません！');","KWA();","EEN('label5');"] ]]
function story_1100080020()
	setupResource(a)
	startScript(b)
end
story_1100080020()
