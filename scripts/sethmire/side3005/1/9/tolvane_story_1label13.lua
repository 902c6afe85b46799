local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……なあ。やっぱり、朝まで待たなきゃだめ\nか？');","KWA();","NAM('セスマイア');","MES('なんだか今すぐ、君に渡したくなっちまって\nさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('まだ、固まってないですよ？');","KWA();","EEN('label14');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
