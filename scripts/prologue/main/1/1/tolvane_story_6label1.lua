local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg","chara/qk_01ae_up.png","chara/qk_01_f8b_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('冷たく硬いものが、首筋にぴたりと当てられ\nた。');","KWA();","NAM('？？？');","MES('動くな。妙な真似をすれば、斬る。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これ……本物の、刀……？)');","KWA();","EEN('label2');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
