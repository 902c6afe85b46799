local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_01ca_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('案ずるな。湯気で何も見えん。');","KWA();","NAM('カルヴォルン');","MES('それより、あやつめ、我らの夜食の握り飯ま\nで、残らず平らげおったぞ！');","KWA();","EEN('NULL');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
