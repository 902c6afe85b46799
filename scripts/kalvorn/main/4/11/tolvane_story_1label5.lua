local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('強情な奴だ。ならば今日のところは、お前の\n言うとおりにしてやる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ありがとうございます。');","KWA();","NAM('$OWNER');","NAR('思いのほかあっさり引き下がってくれて、私\nはほっと胸を撫でおろした。');","KWA();","NAM('$OWNER');","NAR('けれど、部屋を出ていくその横顔に、ふと、\nゆうべのことを思い出してしまう。');","KWA();","NAM('$OWNER');","NAR('夜の居間で、あの長い指が、私の顎に触れた\n時のこと。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
