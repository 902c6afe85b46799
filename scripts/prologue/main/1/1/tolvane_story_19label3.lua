local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('この中に小さな者が閉じ込められておろう。\n助け出してやろうと思ってな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('誰も閉じ込められてません！');","KWA();","NAM('カルヴォルン');","MES('……そうか。ならばよい。');","KWA();","EEN('label4');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
