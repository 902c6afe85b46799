local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('この黄色いものは……卵かな。甘くて、やわ\nらかい。');","KWA();","NAM('オルラヴィン');","MES('君は料理が上手なんだね。毎朝こうして作っ\nているのかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いつもは一人分なので、もっと適当です。今\n日は特別ですよ。');","KWA();","EEN('label4');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
