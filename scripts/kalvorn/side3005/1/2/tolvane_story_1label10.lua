local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('聞いたか。これで決まりだ。');","KWA();","NAM('カルヴォルン');","MES('誰も異を唱えぬな。お前の菓子は、俺のもの\nだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('決まりって……私、まだ作るとは言ってませ\nんよ？');","KWA();","EEN('label11');"] ]]
function story_3300500010002()
	setupResource(a)
	startScript(b)
end
story_3300500010002()
