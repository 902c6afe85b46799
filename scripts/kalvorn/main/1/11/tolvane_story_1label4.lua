local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('……あの女は何者だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('隣に住んでいる人です。お願いだから、声を\n出さないでください。');","KWA();","NAM('カルヴォルン');","MES('隣人か。ずいぶん詮索好きな目をしている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ドアの隙間から、見えてないよね……？)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
