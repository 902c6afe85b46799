local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('湯が沸いているのだったな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ええ。お先にどうぞ。私は夕飯の支度をしま\nすから。');","KWA();","NAM('カルヴォルン');","MES('主より先に湯を使う側仕えなどおらぬ。当然\nだ。');","KWA();","EEN('label4');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
