local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_04ea_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('この宴を、今すぐおやめなさい。あなたの進\nむ道の先にあるのは、天下ではありません。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんの声は低いのに、広間の端ま\nでよく通った。');","KWA();","NAM('$OWNER');","NAR('招かれた人々が、息をのんで二人を見比べて\nいる。');","KWA();","NAM('$OWNER');","NAR('誰かの手から、グラスが床に落ちて割れた。');","KWA();","EEN('label11');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
