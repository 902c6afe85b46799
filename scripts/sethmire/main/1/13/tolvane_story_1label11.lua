local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e1_3.jpg"],"sounds":["sound/qk_02_01_10.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('この恩は必ず返す。俺にできることなら、何\nだってするからな。');","KWA();","STO('0');","EEN('label12');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
