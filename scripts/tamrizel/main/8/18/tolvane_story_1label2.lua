local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_01ad_up.png","chara/qk_01_f8a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('大げさな奴よ。拾ったのではない。俺が欲し\nかったのだ。');","KWA();","NAM('カルヴォルン');","MES('民を背に戦う将には、民を知る者が要る。');","KWA();","EEN('label3');"] ]]
function story_1100080018()
	setupResource(a)
	startScript(b)
end
story_1100080018()
