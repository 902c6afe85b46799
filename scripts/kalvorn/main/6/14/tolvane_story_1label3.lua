local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01ca_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('あの書き物は、お前の祖母の箪笥から始まっ\nた話であったな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。あの千鳥の柄のことも、書こうと思っ\nてます。');","KWA();","NAM('カルヴォルン');","MES('ならば、あの城下の柄も、いずれこの世の天\n下に広まろう。');","KWA();","EEN('label4');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
