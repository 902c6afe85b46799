local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct68.jpg","chara/qk_01ad_sup.png","chara/qk_01_f4a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、無事か。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい……。今のは……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('雷、ですか……？');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの肩越しに、扉がわずかに\n開いているのが見えた。');","KWA();","EEN('label5');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
