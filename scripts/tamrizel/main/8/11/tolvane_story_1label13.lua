local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは、みんなの顔を順に見渡し\nた。');","KWA();","NAM('タムリゼル');","MES('我らの国は、カルヴォルンの下で、長く穏や\nかに続くでしょう。');","KWA();","NAM('タムリゼル');","MES('私は、それをこの世の書物で読むことにいた\nします。');","KWA();","NAM('タムリゼル');","MES('四百年の後から、皆の行く末を見届けます。');","KWA();","EEN('label14');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
