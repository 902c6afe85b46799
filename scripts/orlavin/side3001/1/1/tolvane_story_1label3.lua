local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s116_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('(城の台所に、どこか似ているね。けれど、\nもっと小さくて、温かい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もうすぐですよ。座って待っていてください\nね。');","KWA();","EEN('label4');"] ]]
function story_3300100010003()
	setupResource(a)
	startScript(b)
end
story_3300100010003()
