local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おはよう、$FIRSTNAME。休みの日くらい、ゆっ\nくり寝ていてもいいのに。');","KWA();","NAM('$OWNER');","NAR('霜の降りた畑で、オルラヴィンさんは冬野菜\nの根元に藁を敷いていた。');","KWA();","EEN('label3');"] ]]
function story_3300500010002()
	setupResource(a)
	startScript(b)
end
story_3300500010002()
