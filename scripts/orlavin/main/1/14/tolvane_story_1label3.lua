local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……私はただ、あの者たちが羽目を外さぬよ\nう見張っているだけです。');","KWA();","NAM('$OWNER');","NAR('そう言いながらも、タムリゼルさんの視線は\n画面に釘付けだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(見張りどころか、一緒に楽しんでる……)');","KWA();","EEN('label4');"] ]]
function story_1100010014()
	setupResource(a)
	startScript(b)
end
story_1100010014()
