local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('指で払ってやると、$FIRSTNAMEのまつげがかす\nかに震えた。');","KWA();","NAM('カルヴォルン');","MES('……よく眠れるものだな、$FIRSTNAME。');","KWA();","NAM('カルヴォルン');","MES('(人の気も知らずに、のんきな奴だ)');","KWA();","EEN('label11');"] ]]
function story_3300100010001()
	setupResource(a)
	startScript(b)
end
story_3300100010001()
