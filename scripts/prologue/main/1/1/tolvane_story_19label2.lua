local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('騒がしいぞ、$FIRSTNAME。この黒い板が、急に\n光って喋りだしたのだ。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんはテレビの前に腕を組んで\n立ち、画面をにらみつけている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それはテレビです。叩いたりしないでくださ\nいね。');","KWA();","EEN('label3');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
