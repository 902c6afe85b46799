local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_04ea_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('書物で知りました。このまま進めば、あなた\nはこの世でも、同じ道をたどるでしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、やめてください……！');","KWA();","NAM('タムリゼル');","MES('私はそれを、黙って見ているわけにはいかな\nいのです。');","KWA();","EEN('label13');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
