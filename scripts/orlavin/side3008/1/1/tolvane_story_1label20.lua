local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('そう言って、オルラヴィンさんはそっと身を\n乗り出した。');","KWA();","NAM('オルラヴィン');","MES('嵐の夜に僕がこの家に落ちてきたのも、きっ\nと縁だったんだと思う。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(顔が、すぐそこに……)');","KWA();","EEN('label21');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
