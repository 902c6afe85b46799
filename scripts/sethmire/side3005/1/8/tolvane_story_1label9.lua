local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('大げさでいいんだよ。君の手は、俺たちの飯\nを作る大事な手なんだから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ありがとう、ございます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(包帯の巻き方、意外と丁寧だ)');","KWA();","EEN('NULL');"] ]]
function story_3300500010008()
	setupResource(a)
	startScript(b)
end
story_3300500010008()
