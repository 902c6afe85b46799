local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……あなたが、ですか。');","KWA();","NAM('$OWNER');","NAR('それから、ふっと表情を和らげる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。お馬さんと、もっと仲良くなりたいん\nです。');","KWA();","EEN('label11');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
