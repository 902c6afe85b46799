local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('やはり、ここでしたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……。');","KWA();","NAM('タムリゼル');","MES('この馬は、気落ちした者に寄り添うのが得意\nなのです。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは私の隣に立ち、馬の首を撫\nでた。');","KWA();","EEN('label4');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
