local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ったく、あいつは……。ほら、手当てだ。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは救急箱から包帯を出して、\n私の手にくるくると巻いてくれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大げさですよ、これくらい。');","KWA();","EEN('label9');"] ]]
function story_3300500010008()
	setupResource(a)
	startScript(b)
end
story_3300500010008()
