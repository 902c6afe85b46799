local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ふん。本陣の物は、将の物も同然だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('同然じゃありません！');","KWA();","NAM('$OWNER');","NAR('言い返す私をよそに、カルヴォルンさんは涼\nしい顔で刀の柄を撫でている。');","KWA();","NAM('$OWNER');","NAR('悪いことをしたとは、これっぽっちも思って\nいない顔だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('せめて、斬る前にひと言相談してください。');","KWA();","EEN('label4');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
