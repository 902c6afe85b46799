local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('主の命に背くか。ならば、お前が承知するま\nで、ここで待つとしよう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('待つって……玄関で、ずっとですか？');","KWA();","EEN('label11');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
