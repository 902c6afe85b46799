local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01ba_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME。そうだ、我らは夜明け前に発つ。');","KWA();","NAM('カルヴォルン');","MES('城へ戻り、殿をお守りする。それが、家臣た\nる我らの務めだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんまで……。天下を取るって\n言っていたじゃないですか。');","KWA();","EEN('label6');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
