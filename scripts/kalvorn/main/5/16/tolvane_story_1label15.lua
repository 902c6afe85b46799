local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('いえ。');","KWA();","NAM('榊');","MES('近いうちに、いい知らせがあるかもしれない\nよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いい知らせ、ですか？');","KWA();","NAM('榊');","MES('詳しいことは、君のところの編集長から聞く\nといい。');","KWA();","EEN('NULL');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
