local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s150_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('お店を出ると、カルヴォルンさんは紙袋から\n片方を出して、私に押しつけた。');","KWA();","NAM('カルヴォルン');","MES('これはお前にやる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……私に、ですか？');","KWA();","NAM('カルヴォルン');","MES('そろいの器で茶を飲む者は、同じ釜の飯を食\nう仲間も同然であろう。');","KWA();","EEN('label15');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()
