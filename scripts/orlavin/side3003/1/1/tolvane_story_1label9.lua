local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('よし、水やりもおしまい。収穫も十分だね。');","KWA();","NAM('$OWNER');","NAR('主は籠いっぱいの野菜を抱えて立ち上がり、\n花壇の隅に目をやった。');","KWA();","NAM('オルラヴィン');","MES('そうだ。$FIRSTNAME、少しだけ目を閉じていて\nくれるかい？');","KWA();","EEN('label10');"] ]]
function story_3300300010003()
	setupResource(a)
	startScript(b)
end
story_3300300010003()
