local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('先輩に、遅れますって連絡しただけです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('皆さんのことは、ひと言も話していません。\n本当です。');","KWA();","NAM('タムリゼル');","MES('……そうですか。今は、その言葉を信じてお\nきましょう。');","KWA();","NAM('$OWNER');","NAR('そう言いながらも、その目はまだ、私の顔を\nじっとうかがっていた。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
