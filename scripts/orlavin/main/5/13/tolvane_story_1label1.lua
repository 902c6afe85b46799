local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s070_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('ほら、この章を見て。');","KWA();","NAM('榊');","MES('城が落ちたあと、この地は異国の商人を迎え\n入れた、と書いてある。');","KWA();","EEN('label2');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
