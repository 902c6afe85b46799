local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01ca_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('湯に入れ。話は、それからだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('話……？');","KWA();","NAM('カルヴォルン');","MES('天守で何があったか。湯殿で、いずれ話すと\n約束したであろう。');","KWA();","EEN('label7');"] ]]
function story_1100060019()
	setupResource(a)
	startScript(b)
end
story_1100060019()
