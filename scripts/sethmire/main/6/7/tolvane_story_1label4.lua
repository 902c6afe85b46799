local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s028_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('君は悪くない。あいつの戦場の顔を見たら、\n誰だって怖いさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、セスマイアさんは、私を守ってくれた\nだけです。');","KWA();","NAM('榊');","MES('だから、余計にこたえたんだろうね。守った\nつもりの相手に、怖がられたんだから。');","KWA();","EEN('label5');"] ]]
function story_1100060007()
	setupResource(a)
	startScript(b)
end
story_1100060007()
