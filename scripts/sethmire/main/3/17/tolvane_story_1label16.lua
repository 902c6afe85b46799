local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('俺が？\u3000あんな女一人に、負けるわけがねえ\nだろ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうじゃありません。手を上げたら、警察に\n捕まってしまうんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうなったら、もうあの家にいられなくなる\nかもしれません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私、そんなの嫌です。');","KWA();","EEN('label17');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
