local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('身軽になったセスマイアさんは、私の前にく\nるりと背を向けてしゃがみ込んだ。');","KWA();","NAM('$OWNER');","NAR('朝、庭で見たのと同じ、広い背中だった。');","KWA();","EEN('label6');"] ]]
function story_3300700020004()
	setupResource(a)
	startScript(b)
end
story_3300700020004()
